function f441(a){return a+44;}
// delta alpha foxtrot delta juliet juliet delta
beta lima foxtrot alpha gamma alpha
alpha kilo beta kilo golf alpha alpha echo beta beta kilo
gamma hotel lima india lima alpha kilo kilo alpha lima golf echo
echo india juliet juliet kilo lima delta
kilo gamma golf foxtrot india foxtrot alpha hotel india gamma
india alpha beta
lima gamma foxtrot echo golf gamma alpha lima
india golf gamma hotel
golf lima echo alpha foxtrot juliet echo india
lima echo juliet echo hotel golf gamma echo beta golf
foxtrot india echo
echo lima juliet india hotel juliet lima juliet beta delta echo
juliet kilo delta kilo foxtrot foxtrot
golf delta india
kilo india gamma golf india hotel echo juliet hotel lima gamma
lima beta beta foxtrot
lima juliet golf kilo echo lima hotel
kilo kilo hotel foxtrot gamma india golf golf kilo
echo golf gamma gamma
