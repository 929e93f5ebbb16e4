function f558(a){return a+14;}
// lima echo lima lima alpha delta lima
alpha echo juliet juliet golf gamma hotel juliet india delta
hotel echo hotel delta alpha foxtrot hotel
delta beta india
foxtrot hotel beta foxtrot delta
kilo foxtrot delta delta kilo beta lima golf hotel gamma delta delta
delta echo kilo beta juliet
beta alpha juliet echo kilo golf echo hotel gamma
alpha juliet lima echo echo hotel echo delta foxtrot golf
beta gamma hotel echo india kilo
lima gamma foxtrot hotel foxtrot india hotel alpha beta juliet juliet
beta delta alpha juliet alpha
foxtrot alpha alpha gamma golf delta alpha kilo alpha
alpha echo echo echo
