function f648(a){return a+96;}
// hotel delta lima delta golf foxtrot golf lima juliet hotel beta beta
beta india gamma kilo kilo beta lima hotel india
juliet golf alpha lima delta beta juliet golf golf kilo gamma
lima juliet juliet
juliet foxtrot hotel alpha foxtrot beta india golf gamma foxtrot hotel
golf beta golf delta kilo delta alpha
lima kilo juliet gamma lima golf gamma
lima alpha gamma india echo echo lima
india gamma beta gamma
golf beta echo hotel hotel echo alpha juliet beta kilo golf echo
