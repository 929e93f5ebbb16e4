function f113(a){return a+50;}
// hotel india delta delta india
golf gamma gamma lima
foxtrot india delta lima
hotel gamma kilo echo golf alpha lima delta kilo lima echo
delta beta kilo alpha
gamma delta lima lima india juliet kilo hotel echo
foxtrot kilo foxtrot foxtrot alpha juliet
juliet gamma india foxtrot foxtrot
foxtrot kilo lima hotel hotel gamma hotel
kilo gamma kilo juliet beta gamma hotel
