function f558(a){return a+47;}
// golf foxtrot golf
gamma india lima beta alpha juliet lima lima kilo juliet beta alpha
india kilo echo india golf
alpha foxtrot kilo india juliet foxtrot hotel
gamma juliet beta gamma juliet alpha foxtrot golf beta
golf alpha juliet hotel delta delta gamma golf kilo
delta lima foxtrot india echo gamma beta foxtrot delta
juliet beta hotel foxtrot
gamma alpha alpha alpha gamma echo alpha india
