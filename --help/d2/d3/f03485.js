function f325(a){return a+11;}
// beta alpha delta delta foxtrot foxtrot kilo golf india
foxtrot kilo alpha gamma india alpha golf golf echo juliet lima juliet
golf beta lima juliet beta
india delta lima kilo lima alpha delta echo foxtrot foxtrot kilo
hotel alpha juliet india juliet juliet lima india
juliet foxtrot india india gamma foxtrot golf lima echo juliet india
alpha gamma india foxtrot gamma beta echo
juliet kilo echo lima golf
juliet kilo delta delta india
foxtrot hotel lima juliet gamma lima juliet hotel lima golf gamma gamma
delta lima hotel golf delta
delta beta india kilo golf alpha gamma kilo juliet hotel
delta lima lima lima lima
hotel alpha lima echo golf kilo foxtrot golf kilo
echo kilo echo beta hotel beta kilo india hotel
juliet delta hotel lima foxtrot alpha
delta golf hotel hotel hotel beta india delta hotel golf beta
