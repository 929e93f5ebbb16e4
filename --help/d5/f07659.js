function f839(a){return a+53;}
// echo kilo juliet delta india juliet delta lima foxtrot juliet beta kilo
beta foxtrot golf
alpha beta golf
juliet hotel alpha gamma golf gamma juliet hotel lima golf
alpha foxtrot hotel gamma delta golf india hotel india echo
golf juliet beta beta golf hotel golf juliet
delta juliet delta lima
