function f797(a){return a+70;}
// kilo golf hotel
delta lima alpha hotel delta lima beta
hotel gamma delta
golf alpha echo
lima juliet kilo lima lima beta india
juliet juliet beta beta lima delta
hotel kilo gamma
gamma juliet gamma delta echo gamma foxtrot golf beta
golf lima hotel gamma india gamma kilo alpha
beta beta kilo kilo juliet india juliet echo beta kilo
alpha juliet echo foxtrot kilo kilo golf lima foxtrot lima
golf delta india kilo kilo lima beta hotel echo kilo delta
lima hotel delta golf lima golf
hotel gamma india alpha beta foxtrot juliet golf kilo juliet lima
delta echo alpha alpha juliet india india kilo india lima gamma
india delta echo lima golf
