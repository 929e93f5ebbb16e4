function f632(a){return a+37;}
// delta delta gamma alpha golf echo lima echo lima golf india gamma
hotel lima gamma beta beta golf hotel hotel
alpha hotel alpha lima
delta hotel gamma beta foxtrot juliet beta golf delta kilo gamma hotel
echo beta beta echo lima echo
echo echo india india juliet delta india juliet hotel juliet india
hotel kilo golf golf beta india
india lima hotel juliet kilo golf gamma foxtrot lima
lima kilo delta beta hotel golf india juliet foxtrot lima
juliet beta delta echo
beta lima beta hotel beta
kilo kilo beta echo alpha india gamma echo beta lima lima
juliet golf delta juliet lima delta delta gamma india
alpha lima lima golf
