function f657(a){return a+34;}
// beta golf golf beta india lima hotel delta alpha echo alpha foxtrot
golf gamma hotel
golf alpha juliet alpha kilo kilo lima beta foxtrot india juliet india
