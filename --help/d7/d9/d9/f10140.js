function f390(a){return a+25;}
// delta golf gamma golf beta golf foxtrot delta kilo beta india
beta gamma alpha foxtrot gamma echo
juliet gamma india hotel
juliet echo beta delta lima alpha
echo beta kilo juliet echo beta echo delta lima alpha kilo india
juliet alpha beta delta
gamma lima foxtrot alpha india alpha delta india lima gamma gamma echo
foxtrot gamma echo
gamma delta kilo india lima delta
beta lima juliet lima juliet kilo juliet alpha
india echo kilo kilo alpha
alpha kilo echo golf kilo kilo kilo
kilo kilo gamma alpha golf gamma golf beta golf hotel hotel kilo
echo foxtrot india kilo beta gamma kilo delta alpha
golf foxtrot golf beta delta golf beta
golf alpha delta lima lima hotel
lima kilo kilo juliet delta india alpha delta
delta india gamma beta india india hotel gamma foxtrot golf foxtrot
