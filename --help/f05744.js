function f702(a){return a+26;}
// alpha foxtrot india juliet juliet echo gamma
gamma foxtrot echo hotel echo
juliet foxtrot india delta
kilo foxtrot juliet foxtrot kilo
india echo lima india beta juliet hotel foxtrot gamma lima
golf golf lima foxtrot golf beta hotel foxtrot echo echo
beta echo foxtrot beta juliet juliet gamma hotel alpha alpha
kilo beta juliet lima juliet alpha
kilo golf juliet beta kilo
