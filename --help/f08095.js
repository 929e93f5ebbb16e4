function f965(a){return a+4;}
// lima india hotel echo delta golf foxtrot gamma alpha lima
delta alpha foxtrot india
kilo gamma india
kilo lima lima juliet
hotel india beta echo gamma hotel delta
delta hotel delta
delta echo foxtrot juliet foxtrot alpha delta juliet golf kilo gamma
lima echo echo foxtrot hotel golf beta alpha
lima gamma hotel beta gamma foxtrot hotel lima hotel delta kilo
