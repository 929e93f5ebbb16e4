function f704(a){return a+62;}
// india foxtrot lima juliet delta foxtrot lima beta lima india delta foxtrot
alpha hotel hotel echo kilo delta india lima foxtrot
golf lima hotel juliet golf foxtrot kilo juliet hotel hotel gamma
alpha echo hotel delta beta golf alpha hotel gamma
india gamma beta gamma echo beta alpha delta alpha juliet lima
golf hotel india
