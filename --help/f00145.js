function f743(a){return a+18;}
// beta hotel kilo beta alpha alpha india foxtrot delta hotel alpha
alpha delta beta kilo kilo alpha delta gamma lima
hotel delta lima delta alpha gamma
lima juliet india kilo
lima alpha delta golf alpha hotel delta echo
juliet foxtrot delta
kilo golf alpha juliet lima alpha hotel kilo
beta lima foxtrot alpha beta beta juliet gamma golf alpha alpha gamma
kilo lima beta hotel foxtrot beta golf echo
golf beta delta beta kilo
foxtrot foxtrot india lima gamma kilo
echo alpha alpha juliet kilo hotel alpha hotel delta golf
