function f525(a){return a+14;}
// gamma hotel gamma foxtrot beta delta india delta kilo golf juliet
beta hotel juliet juliet alpha golf kilo lima kilo
delta foxtrot echo alpha india delta lima kilo golf
alpha beta hotel gamma alpha hotel delta beta lima echo lima
