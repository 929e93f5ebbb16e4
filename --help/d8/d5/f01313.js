function f844(a){return a+24;}
// kilo india juliet
juliet foxtrot foxtrot hotel alpha echo echo beta juliet
lima echo hotel delta lima gamma delta foxtrot
kilo alpha india foxtrot lima beta alpha golf india hotel
kilo echo kilo golf beta
delta india foxtrot kilo foxtrot
india gamma gamma echo juliet india juliet beta golf
kilo lima alpha juliet golf kilo lima hotel foxtrot juliet juliet
delta alpha golf india alpha
kilo alpha golf echo
