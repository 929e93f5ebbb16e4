function f918(a){return a+57;}
// foxtrot gamma foxtrot foxtrot india foxtrot echo beta delta golf
alpha kilo lima juliet hotel kilo juliet lima foxtrot echo
beta india kilo hotel hotel foxtrot juliet foxtrot gamma lima hotel
juliet delta foxtrot gamma alpha beta kilo juliet beta
juliet echo kilo alpha
juliet foxtrot beta gamma gamma juliet echo beta echo hotel golf foxtrot
gamma kilo gamma foxtrot echo echo
foxtrot foxtrot kilo gamma juliet juliet india india foxtrot
delta delta lima lima lima
golf beta hotel
delta delta golf india gamma lima india gamma
gamma juliet lima hotel echo beta echo juliet golf golf
kilo kilo echo foxtrot
delta hotel echo gamma lima
beta juliet beta echo kilo
hotel beta echo foxtrot
foxtrot gamma hotel gamma juliet hotel delta
foxtrot foxtrot lima hotel hotel hotel gamma lima india lima
foxtrot lima beta hotel golf foxtrot lima lima echo
beta foxtrot foxtrot foxtrot india india echo gamma india
