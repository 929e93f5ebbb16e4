function f56(a){return a+13;}
// hotel hotel delta foxtrot beta juliet golf lima
golf india lima gamma delta echo golf golf juliet golf foxtrot kilo
alpha hotel beta delta kilo
india gamma echo delta india beta beta delta foxtrot echo kilo lima
alpha gamma kilo kilo lima india
kilo hotel india
kilo hotel alpha
india delta foxtrot kilo lima echo foxtrot alpha lima foxtrot
delta gamma gamma beta juliet golf lima kilo alpha alpha gamma
juliet echo gamma lima hotel lima gamma lima
golf golf foxtrot alpha beta delta alpha foxtrot india echo lima alpha
kilo juliet juliet india golf hotel golf lima foxtrot foxtrot
beta juliet beta delta golf gamma alpha lima lima kilo golf beta
delta golf juliet
kilo alpha juliet hotel lima echo hotel kilo beta
golf foxtrot foxtrot beta hotel india
golf kilo golf kilo beta india echo
juliet foxtrot lima foxtrot lima india juliet beta beta beta
delta kilo hotel golf beta lima hotel
gamma hotel alpha echo beta foxtrot foxtrot beta kilo golf
