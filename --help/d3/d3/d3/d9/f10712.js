function f428(a){return a+19;}
// beta delta kilo alpha gamma india
gamma echo india hotel hotel kilo india juliet lima golf
beta gamma gamma hotel
alpha golf kilo
gamma hotel golf juliet gamma golf beta golf lima india
golf delta hotel kilo juliet golf delta juliet
delta foxtrot lima lima hotel delta echo juliet juliet beta delta
