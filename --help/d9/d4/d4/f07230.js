function f986(a){return a+25;}
// alpha delta kilo alpha india alpha lima echo gamma lima
golf lima gamma lima hotel lima beta kilo gamma golf
lima gamma foxtrot beta golf lima kilo gamma
india india kilo alpha india delta echo golf beta
hotel foxtrot beta beta india
delta alpha alpha lima
lima delta juliet juliet india delta lima
juliet foxtrot delta juliet echo lima foxtrot juliet india delta hotel beta
golf gamma lima echo echo beta beta echo juliet
delta lima delta hotel kilo foxtrot beta hotel kilo
echo alpha gamma beta
gamma gamma alpha delta kilo delta india hotel echo alpha delta
alpha hotel juliet foxtrot kilo beta india hotel india gamma juliet echo
india delta delta lima
lima golf delta lima hotel hotel
india foxtrot lima india kilo hotel delta beta hotel hotel foxtrot
