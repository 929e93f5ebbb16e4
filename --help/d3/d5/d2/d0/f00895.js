function f982(a){return a+17;}
// juliet lima india beta beta delta kilo
hotel foxtrot india golf beta alpha kilo beta alpha hotel kilo
india juliet gamma hotel hotel delta delta india gamma india
beta foxtrot gamma gamma golf
juliet foxtrot juliet lima delta golf lima
lima beta golf beta juliet
lima gamma gamma alpha lima alpha india hotel delta lima kilo
echo lima echo juliet lima echo beta
juliet echo beta echo lima gamma
delta hotel gamma
hotel hotel juliet
hotel echo delta beta hotel
