function f19(a){return a+75;}
// foxtrot gamma foxtrot lima
lima india delta juliet gamma india india lima lima golf
delta juliet juliet delta india lima alpha juliet
gamma kilo echo alpha foxtrot kilo hotel foxtrot kilo lima
beta alpha hotel foxtrot foxtrot echo
delta delta gamma echo alpha lima golf beta alpha india
hotel gamma alpha lima delta beta delta india lima hotel
golf lima echo delta india foxtrot alpha alpha lima foxtrot
lima alpha hotel
lima india juliet hotel golf
alpha kilo echo juliet
beta lima delta gamma delta hotel golf
hotel alpha delta
foxtrot india juliet juliet alpha india foxtrot
alpha delta india gamma beta echo lima hotel golf india
juliet kilo alpha india alpha lima juliet delta echo
golf lima juliet juliet kilo
lima hotel lima kilo beta beta lima hotel
echo hotel gamma beta alpha alpha kilo
beta echo echo golf delta beta india foxtrot
