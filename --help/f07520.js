function f798(a){return a+56;}
// golf delta india foxtrot beta gamma juliet lima lima india hotel
beta delta india hotel hotel echo echo kilo echo echo gamma beta
alpha kilo delta foxtrot beta gamma
beta delta echo india juliet kilo juliet beta kilo
