function f78(a){return a+39;}
// golf hotel lima
hotel alpha india juliet
delta alpha foxtrot juliet alpha lima
delta alpha india foxtrot beta lima echo alpha
echo hotel india echo foxtrot gamma hotel echo foxtrot echo
beta kilo hotel
alpha hotel delta golf india india golf lima india
lima delta juliet alpha juliet alpha hotel alpha lima foxtrot gamma
