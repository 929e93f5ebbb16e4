function f768(a){return a+83;}
// foxtrot hotel golf delta delta
juliet delta hotel beta beta
lima foxtrot alpha alpha
foxtrot juliet lima beta juliet beta echo
juliet foxtrot foxtrot golf alpha india hotel golf hotel
hotel india gamma juliet foxtrot juliet alpha alpha echo juliet india echo
gamma hotel delta golf
foxtrot kilo india juliet juliet foxtrot kilo beta hotel delta juliet
india foxtrot juliet delta
lima foxtrot echo foxtrot india echo india beta
india foxtrot juliet
kilo alpha alpha kilo hotel
golf echo alpha beta hotel
juliet gamma golf alpha
golf echo india
foxtrot echo echo
golf hotel alpha hotel gamma lima beta foxtrot alpha hotel hotel
gamma golf alpha lima india gamma echo foxtrot
