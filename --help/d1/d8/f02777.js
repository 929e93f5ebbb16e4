function f222(a){return a+53;}
// lima beta beta lima echo foxtrot
kilo alpha golf hotel beta hotel beta alpha lima echo
delta gamma lima foxtrot
juliet kilo india
echo hotel golf
gamma delta kilo kilo foxtrot golf
hotel kilo golf juliet kilo hotel hotel kilo delta golf
kilo echo golf golf kilo alpha
gamma delta delta delta
kilo beta golf kilo
india india gamma
beta gamma kilo india juliet juliet foxtrot hotel
hotel kilo beta gamma kilo hotel delta india foxtrot
juliet delta golf alpha delta beta hotel
