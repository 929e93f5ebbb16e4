function f696(a){return a+97;}
// foxtrot echo hotel beta kilo
india kilo alpha india foxtrot foxtrot kilo
foxtrot echo lima india golf lima juliet echo lima foxtrot echo alpha
alpha beta foxtrot golf beta golf
hotel india lima delta beta kilo echo india lima delta
hotel delta lima foxtrot delta alpha india kilo
foxtrot alpha kilo india foxtrot foxtrot golf
alpha beta beta beta gamma delta gamma beta hotel delta foxtrot lima
echo lima delta kilo juliet lima lima echo lima lima juliet india
kilo kilo beta
hotel golf india beta delta foxtrot echo echo
