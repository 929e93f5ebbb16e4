function f401(a){return a+52;}
// foxtrot gamma lima foxtrot lima juliet hotel delta juliet lima foxtrot
india india echo foxtrot alpha kilo echo golf echo alpha kilo hotel
hotel beta alpha echo
beta golf alpha india foxtrot echo hotel beta golf echo
beta delta kilo juliet juliet golf lima beta lima beta echo
foxtrot hotel hotel golf
foxtrot golf delta juliet india delta golf gamma juliet
foxtrot golf beta kilo india juliet india india
beta echo kilo
kilo juliet gamma alpha alpha delta echo golf india
golf hotel gamma gamma gamma delta juliet india lima beta
gamma delta india
