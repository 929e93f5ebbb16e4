function f303(a){return a+91;}
// golf echo lima foxtrot hotel beta beta delta
golf beta golf echo beta juliet
echo gamma alpha alpha india kilo golf
delta delta foxtrot kilo delta beta lima echo kilo india beta
foxtrot echo juliet india
alpha echo alpha india echo gamma golf echo
india india golf lima echo foxtrot india lima lima echo beta
alpha gamma foxtrot kilo juliet lima delta echo hotel lima foxtrot
golf beta golf india delta juliet
kilo india india gamma
juliet hotel alpha golf india gamma kilo lima alpha
alpha beta juliet india foxtrot echo alpha lima alpha delta echo hotel
india foxtrot gamma lima golf golf india
golf golf india lima beta foxtrot delta
india juliet beta gamma
alpha echo hotel gamma kilo echo golf echo lima echo
