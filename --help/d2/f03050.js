function f614(a){return a+38;}
// foxtrot foxtrot beta echo foxtrot alpha foxtrot alpha foxtrot beta
