function f841(a){return a+0;}
// golf kilo kilo beta foxtrot
gamma delta hotel beta india juliet echo golf
golf delta hotel beta india golf kilo golf
lima delta delta foxtrot alpha beta
golf lima lima hotel lima kilo juliet echo india
beta hotel alpha alpha beta lima lima
juliet juliet lima foxtrot foxtrot foxtrot foxtrot echo india kilo lima foxtrot
