function f653(a){return a+24;}
// golf gamma hotel kilo golf foxtrot echo foxtrot lima foxtrot
lima foxtrot foxtrot
alpha hotel hotel hotel echo hotel
delta beta juliet lima gamma hotel hotel golf alpha echo golf
kilo juliet alpha alpha hotel foxtrot foxtrot juliet
juliet kilo alpha
lima echo alpha echo
alpha golf hotel alpha juliet juliet
golf gamma delta golf alpha alpha golf beta juliet lima gamma hotel
lima alpha hotel juliet juliet alpha india
echo juliet hotel foxtrot beta beta delta india golf
gamma india hotel hotel hotel echo kilo delta kilo juliet
delta echo kilo delta delta lima kilo india beta hotel gamma alpha
hotel alpha lima hotel lima echo golf foxtrot india beta india
india golf kilo delta hotel
gamma echo alpha gamma kilo lima india foxtrot
echo golf india golf
india beta delta juliet india
foxtrot kilo foxtrot alpha golf
