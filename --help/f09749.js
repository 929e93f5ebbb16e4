function f984(a){return a+99;}
// lima lima echo lima lima foxtrot india juliet golf
alpha lima juliet gamma kilo foxtrot kilo echo
beta kilo lima juliet
gamma kilo juliet golf kilo beta lima
golf alpha juliet beta delta lima
juliet alpha juliet hotel gamma echo beta kilo delta
juliet alpha golf delta india india
juliet hotel echo delta lima hotel juliet beta
alpha india echo lima kilo
lima alpha golf delta foxtrot
juliet kilo echo echo lima kilo delta
echo kilo foxtrot kilo kilo juliet kilo beta foxtrot
juliet hotel echo juliet gamma foxtrot lima golf delta
lima beta beta beta juliet india
beta gamma echo echo juliet
gamma juliet beta juliet alpha beta lima delta india juliet hotel
