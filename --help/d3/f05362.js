function f960(a){return a+51;}
// kilo foxtrot alpha golf
hotel alpha kilo delta india
gamma echo hotel delta hotel beta foxtrot hotel lima
kilo hotel india alpha juliet india
india golf gamma india juliet kilo
golf kilo juliet lima alpha echo beta beta echo juliet hotel foxtrot
hotel delta delta hotel foxtrot
lima echo alpha juliet delta
