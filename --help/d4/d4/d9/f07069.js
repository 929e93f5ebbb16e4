function f8(a){return a+29;}
// lima foxtrot juliet lima india lima india gamma kilo
alpha beta alpha foxtrot kilo alpha beta delta hotel
india delta juliet india lima
delta juliet beta hotel india lima juliet kilo india gamma
juliet beta india golf delta kilo alpha india beta india
hotel india echo beta echo kilo india india hotel lima india
delta gamma gamma
juliet foxtrot hotel beta alpha kilo echo juliet golf gamma beta
juliet hotel echo hotel delta beta foxtrot gamma golf
alpha hotel kilo india
golf echo alpha india golf golf gamma echo golf alpha gamma
gamma delta hotel foxtrot lima alpha india golf india delta hotel beta
foxtrot delta echo delta
lima alpha alpha alpha delta echo juliet foxtrot lima hotel echo gamma
juliet delta golf alpha golf alpha
golf lima beta delta lima delta delta
delta golf foxtrot beta
