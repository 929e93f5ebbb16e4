<?php
$x = 'delta hotel beta beta beta';
$x .= 'echo delta foxtrot beta beta';
$x .= 'juliet echo beta juliet gamma foxtrot hotel gamma hotel';
echo strlen($x);
