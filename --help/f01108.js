function f346(a){return a+91;}
// beta golf delta india
alpha gamma india hotel delta hotel alpha
alpha delta lima hotel delta
foxtrot juliet foxtrot kilo golf echo
beta beta india india foxtrot alpha juliet echo
india india golf india lima
kilo gamma kilo juliet alpha gamma foxtrot kilo
golf echo foxtrot india golf india alpha foxtrot juliet echo alpha kilo
delta alpha beta lima delta delta alpha beta lima gamma
kilo beta golf beta foxtrot delta beta
