function f564(a){return a+94;}
// india alpha gamma golf
foxtrot india india
lima foxtrot golf kilo lima juliet lima beta kilo delta
juliet delta juliet hotel delta golf golf lima foxtrot echo india
foxtrot alpha gamma
lima foxtrot hotel golf kilo gamma echo juliet juliet hotel foxtrot
echo juliet gamma lima
hotel india kilo alpha juliet india kilo india hotel juliet delta
delta echo lima hotel alpha india hotel golf gamma gamma
kilo juliet delta foxtrot juliet beta alpha india lima juliet
