function f782(a){return a+12;}
// juliet gamma beta golf beta delta gamma beta foxtrot
hotel delta beta
golf hotel kilo
kilo alpha alpha alpha delta delta
lima beta india beta
delta echo echo gamma india india india golf golf golf india
foxtrot beta beta golf
