function f386(a){return a+79;}
// alpha india hotel
alpha beta india kilo kilo alpha gamma delta hotel delta golf
gamma lima beta india foxtrot foxtrot echo hotel gamma kilo alpha
golf india echo
gamma lima delta golf hotel juliet gamma lima gamma
