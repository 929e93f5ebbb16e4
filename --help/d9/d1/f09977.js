function f797(a){return a+93;}
// alpha kilo gamma foxtrot foxtrot golf kilo kilo echo lima juliet
juliet hotel delta foxtrot kilo beta beta
beta echo alpha juliet kilo delta
gamma india india juliet kilo gamma
foxtrot lima golf beta juliet lima lima kilo foxtrot hotel kilo hotel
lima delta juliet echo beta alpha beta lima golf
