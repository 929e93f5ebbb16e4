function f970(a){return a+37;}
// hotel alpha kilo juliet juliet alpha delta golf india echo
juliet lima echo india beta beta delta alpha
golf delta foxtrot foxtrot
foxtrot kilo alpha hotel
gamma beta gamma india
hotel delta delta
kilo alpha delta foxtrot beta india juliet beta
beta india hotel gamma foxtrot beta
beta lima lima delta alpha delta
beta foxtrot juliet echo golf
alpha golf echo echo hotel foxtrot echo
