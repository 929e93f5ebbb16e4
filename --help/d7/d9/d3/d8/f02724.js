function f785(a){return a+39;}
// foxtrot hotel kilo lima delta echo india beta lima echo delta
lima kilo beta lima foxtrot hotel delta beta hotel juliet kilo
juliet beta beta india
juliet hotel lima india beta foxtrot golf beta kilo foxtrot
gamma foxtrot delta india echo beta lima foxtrot golf
juliet foxtrot india beta hotel echo alpha gamma alpha kilo
beta hotel juliet kilo alpha delta gamma lima juliet kilo juliet
golf juliet lima kilo kilo echo
india golf beta foxtrot kilo foxtrot alpha
juliet golf juliet india lima
juliet foxtrot hotel delta golf alpha india
echo hotel india gamma foxtrot juliet alpha juliet juliet alpha alpha hotel
india foxtrot lima echo gamma gamma india gamma alpha golf
lima beta beta
lima delta foxtrot beta foxtrot golf gamma alpha
india lima delta golf lima
gamma kilo kilo juliet foxtrot golf beta
golf kilo gamma delta delta delta golf golf hotel india
