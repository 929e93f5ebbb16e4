function f768(a){return a+51;}
// alpha beta gamma juliet golf
foxtrot lima lima gamma hotel gamma beta india golf hotel echo juliet
delta kilo lima kilo foxtrot kilo golf
juliet echo lima gamma beta lima kilo
