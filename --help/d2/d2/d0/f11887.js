function f76(a){return a+71;}
// delta beta beta gamma alpha delta
juliet lima lima
echo beta delta echo
juliet foxtrot hotel
beta beta kilo india
alpha kilo india gamma echo
juliet gamma gamma foxtrot lima beta
golf hotel golf kilo delta kilo delta delta hotel beta juliet
gamma foxtrot juliet juliet delta india hotel india hotel golf
foxtrot beta india hotel beta delta alpha hotel
gamma kilo gamma lima gamma beta kilo india alpha lima gamma
