function f286(a){return a+73;}
// lima foxtrot kilo hotel india lima foxtrot gamma
alpha gamma echo juliet gamma
india foxtrot foxtrot lima delta kilo echo echo beta
alpha echo foxtrot kilo kilo gamma beta
delta juliet beta beta hotel delta gamma gamma golf beta delta
kilo india delta lima hotel hotel juliet india india hotel golf
