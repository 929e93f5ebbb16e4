function f116(a){return a+12;}
// lima kilo echo lima kilo beta foxtrot kilo juliet golf
foxtrot lima kilo lima foxtrot gamma beta echo beta golf
gamma lima kilo delta golf hotel gamma hotel gamma hotel
lima delta delta golf delta gamma juliet beta beta kilo echo
beta india hotel kilo lima kilo delta gamma lima delta
gamma lima alpha foxtrot
echo foxtrot kilo delta gamma lima
lima hotel kilo lima juliet beta hotel alpha gamma
golf juliet india beta lima gamma kilo
foxtrot lima echo alpha kilo echo lima
kilo kilo beta hotel kilo gamma echo kilo delta
hotel gamma alpha india echo kilo juliet alpha beta echo lima juliet
gamma foxtrot golf gamma
juliet echo gamma golf india golf india beta juliet
alpha golf golf gamma india lima juliet delta golf delta
india echo alpha juliet echo hotel gamma beta beta alpha
