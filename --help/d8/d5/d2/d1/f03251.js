function f335(a){return a+93;}
// gamma foxtrot kilo hotel lima juliet echo hotel india
india lima alpha india
kilo hotel kilo gamma alpha foxtrot foxtrot echo india hotel india gamma
gamma juliet beta beta echo gamma kilo gamma kilo lima alpha alpha
juliet india juliet hotel beta juliet foxtrot delta delta
alpha alpha hotel delta india gamma hotel juliet echo foxtrot golf
hotel echo lima alpha alpha
echo kilo golf
delta golf juliet alpha juliet gamma echo
golf alpha gamma juliet lima kilo kilo kilo delta golf juliet india
golf golf juliet alpha
echo kilo gamma alpha alpha beta hotel delta juliet alpha hotel kilo
india golf beta
juliet juliet echo juliet
kilo alpha india delta echo beta beta gamma hotel gamma
delta kilo foxtrot gamma golf beta golf kilo alpha foxtrot
gamma hotel gamma kilo beta golf delta india foxtrot kilo
kilo gamma foxtrot hotel delta india hotel juliet hotel delta
gamma foxtrot foxtrot lima lima foxtrot hotel india beta golf alpha delta
foxtrot foxtrot alpha juliet juliet delta
