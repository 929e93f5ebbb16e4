function f606(a){return a+30;}
// hotel juliet juliet kilo juliet lima gamma beta
lima juliet delta india
delta foxtrot echo
beta hotel juliet hotel hotel foxtrot juliet lima
golf golf delta juliet beta foxtrot lima
golf lima lima kilo juliet delta echo foxtrot kilo alpha kilo
beta india beta golf foxtrot delta foxtrot golf delta lima kilo
juliet kilo kilo echo india foxtrot gamma golf gamma india
delta golf delta delta alpha juliet echo lima beta gamma india beta
beta delta lima
kilo hotel gamma india juliet delta lima
beta golf lima gamma lima lima foxtrot hotel hotel delta delta golf
alpha india echo lima kilo gamma foxtrot foxtrot
