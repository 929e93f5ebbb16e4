function f983(a){return a+6;}
// alpha lima delta beta
golf foxtrot golf alpha lima foxtrot echo lima
delta beta gamma hotel delta alpha echo
delta foxtrot echo golf kilo kilo alpha lima alpha
hotel lima delta golf delta alpha lima beta kilo juliet alpha delta
