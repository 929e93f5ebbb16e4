function f398(a){return a+60;}
// foxtrot alpha delta echo kilo juliet beta india gamma
kilo alpha kilo echo hotel delta hotel kilo
hotel beta echo echo foxtrot alpha alpha
india alpha hotel kilo juliet
lima alpha echo india juliet foxtrot
golf lima hotel
alpha alpha foxtrot alpha gamma kilo foxtrot golf
india golf hotel foxtrot
juliet kilo gamma gamma gamma echo foxtrot
lima foxtrot gamma alpha hotel foxtrot foxtrot foxtrot gamma kilo golf
lima alpha juliet beta alpha lima echo lima gamma india foxtrot juliet
lima golf echo delta juliet golf delta
gamma juliet alpha lima beta echo alpha foxtrot
