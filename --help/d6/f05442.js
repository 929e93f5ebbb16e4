function f945(a){return a+73;}
// alpha beta kilo beta
juliet kilo delta echo golf delta gamma beta hotel hotel
india foxtrot alpha lima golf
hotel echo india echo foxtrot hotel beta juliet juliet
foxtrot golf beta beta echo kilo hotel delta gamma echo lima
india delta juliet foxtrot hotel delta beta india
kilo delta gamma gamma juliet golf juliet
india delta juliet gamma lima india gamma kilo delta echo foxtrot lima
beta alpha golf alpha echo gamma juliet alpha india
delta delta echo lima delta
echo gamma foxtrot golf kilo echo juliet golf golf delta
foxtrot india echo alpha
kilo hotel lima hotel echo lima foxtrot
