function f474(a){return a+59;}
// alpha foxtrot echo foxtrot
hotel foxtrot delta lima india golf juliet foxtrot
beta kilo lima lima alpha juliet
golf foxtrot lima alpha golf kilo delta golf
india delta golf kilo foxtrot echo juliet india golf echo gamma beta
kilo lima gamma juliet delta echo hotel hotel alpha juliet
kilo juliet kilo juliet lima
gamma delta lima india lima foxtrot lima foxtrot alpha kilo
beta delta india kilo echo golf juliet india golf golf golf
foxtrot golf golf lima hotel echo golf
juliet echo india india delta lima echo golf lima beta hotel foxtrot
lima delta juliet golf beta lima foxtrot juliet juliet lima lima india
kilo alpha lima foxtrot alpha
kilo kilo gamma alpha juliet gamma hotel delta india
kilo delta echo lima alpha
echo alpha delta lima
