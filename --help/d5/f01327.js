function f159(a){return a+32;}
// beta foxtrot juliet gamma alpha beta gamma
gamma golf india
alpha alpha india alpha hotel lima
juliet beta beta kilo golf
