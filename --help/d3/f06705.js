function f751(a){return a+64;}
// delta alpha alpha gamma golf gamma alpha beta golf hotel juliet hotel
delta kilo alpha delta echo
hotel alpha juliet delta beta delta gamma india hotel lima hotel
echo gamma juliet gamma juliet
alpha india golf hotel india
lima juliet hotel kilo gamma alpha beta
kilo lima juliet golf delta
hotel hotel delta kilo delta
golf lima juliet
foxtrot foxtrot golf
echo golf hotel
